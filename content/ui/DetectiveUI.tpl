{
 "name": "DetectiveUI",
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
     "width": 1200,
     "height": 800
    }
   ]
  },
  {
   "name": "TitleLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "Detective",
     "width": 300,
     "height": 50
    }
   ],
   "position": [
    0,
    350,
    0
   ]
  },
  {
   "name": "CloseButton",
   "position": [
    540,
    350,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 100,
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
       "text": "X",
       "width": 80,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "RefreshButton",
   "position": [
    400,
    250,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 220,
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
       "text": "Refresh",
       "width": 200,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "StatusLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 700,
     "height": 60
    }
   ],
   "position": [
    -150,
    250,
    0
   ]
  },
  {
   "name": "EmptyLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "No quests yet",
     "width": 700,
     "height": 60
    }
   ],
   "position": [
    0,
    100,
    0
   ]
  },
  {
   "name": "Slot0",
   "position": [
    0,
    120,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 1100,
     "height": 120
    }
   ],
   "children": [
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 700,
       "height": 80
      }
     ],
     "position": [
      -180,
      0,
      0
     ]
    },
    {
     "name": "SendButton",
     "position": [
      420,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 220,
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
         "text": "Send",
         "width": 200,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "FinishButton",
     "position": [
      420,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 220,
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
         "text": "Finish now",
         "width": 200,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "CollectButton",
     "position": [
      420,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 220,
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
         "text": "Collect",
         "width": 200,
         "height": 40
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "Slot1",
   "position": [
    0,
    -30,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 1100,
     "height": 120
    }
   ],
   "children": [
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 700,
       "height": 80
      }
     ],
     "position": [
      -180,
      0,
      0
     ]
    },
    {
     "name": "SendButton",
     "position": [
      420,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 220,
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
         "text": "Send",
         "width": 200,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "FinishButton",
     "position": [
      420,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 220,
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
         "text": "Finish now",
         "width": 200,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "CollectButton",
     "position": [
      420,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 220,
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
         "text": "Collect",
         "width": 200,
         "height": 40
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "Slot2",
   "position": [
    0,
    -180,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 1100,
     "height": 120
    }
   ],
   "children": [
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 700,
       "height": 80
      }
     ],
     "position": [
      -180,
      0,
      0
     ]
    },
    {
     "name": "SendButton",
     "position": [
      420,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 220,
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
         "text": "Send",
         "width": 200,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "FinishButton",
     "position": [
      420,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 220,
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
         "text": "Finish now",
         "width": 200,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "CollectButton",
     "position": [
      420,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 220,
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
         "text": "Collect",
         "width": 200,
         "height": 40
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
