{
 "name": "ConsortiaBenefitsUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 0
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BgSprite",
   "components": [
    {
     "type": "UISprite",
     "width": 1400,
     "height": 860
    }
   ]
  },
  {
   "name": "TitleLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "Guild benefits",
     "width": 300,
     "height": 50
    }
   ],
   "position": [
    0,
    380,
    0
   ]
  },
  {
   "name": "CloseButton",
   "position": [
    640,
    380,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 160,
     "height": 56
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "children": [
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "Close",
       "width": 150,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "PrayPanel",
   "position": [
    0,
    220,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 1300,
     "height": 240
    }
   ],
   "children": [
    {
     "name": "TitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "Prayers",
       "width": 200,
       "height": 40
      }
     ],
     "position": [
      -560,
      90,
      0
     ]
    },
    {
     "name": "InfoLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 1100,
       "height": 120
      }
     ],
     "position": [
      0,
      40,
      0
     ]
    },
    {
     "name": "FromInput",
     "position": [
      -450,
      -60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 56
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIInput",
       "label": "Label",
       "defaultText": ""
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 100,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "ToInput",
     "position": [
      -310,
      -60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 56
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIInput",
       "label": "Label",
       "defaultText": ""
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 100,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "NumberInput",
     "position": [
      -170,
      -60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 56
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIInput",
       "label": "Label",
       "defaultText": ""
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 60,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "PrayButton",
     "position": [
      0,
      -60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 56
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "Pray",
         "width": 150,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "SwitchButton",
     "position": [
      180,
      -60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 56
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "Switch",
         "width": 150,
         "height": 40
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "BoxPanel",
   "position": [
    0,
    -20,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 1300,
     "height": 240
    }
   ],
   "children": [
    {
     "name": "TitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "Star boxes",
       "width": 200,
       "height": 40
      }
     ],
     "position": [
      -560,
      90,
      0
     ]
    },
    {
     "name": "InfoLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 1100,
       "height": 120
      }
     ],
     "position": [
      0,
      40,
      0
     ]
    },
    {
     "name": "BoxInput",
     "position": [
      -450,
      -60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 56
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIInput",
       "label": "Label",
       "defaultText": ""
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 60,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "ClaimButton",
     "position": [
      -300,
      -60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 56
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "Claim",
         "width": 150,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "MembersButton",
     "position": [
      -120,
      -60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 56
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "Members",
         "width": 150,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "MembersLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 600,
       "height": 60
      }
     ],
     "position": [
      300,
      -60,
      0
     ]
    }
   ]
  },
  {
   "name": "WelfarePanel",
   "position": [
    0,
    -260,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 1300,
     "height": 240
    }
   ],
   "children": [
    {
     "name": "TitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "Welfare packets",
       "width": 200,
       "height": 40
      }
     ],
     "position": [
      -560,
      90,
      0
     ]
    },
    {
     "name": "InfoLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 1100,
       "height": 120
      }
     ],
     "position": [
      0,
      40,
      0
     ]
    },
    {
     "name": "TypeInput",
     "position": [
      -450,
      -60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 56
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIInput",
       "label": "Label",
       "defaultText": ""
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 60,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "TakeButton",
     "position": [
      -300,
      -60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 56
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "Take",
         "width": 150,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "RecordButton",
     "position": [
      -120,
      -60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 56
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "Record",
         "width": 150,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "RecordLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 600,
       "height": 60
      }
     ],
     "position": [
      300,
      -60,
      0
     ]
    }
   ]
  }
 ]
}
