{
 "name": "ConsortiaQuestUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 5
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
     "height": 760
    }
   ]
  },
  {
   "name": "TitleLabel",
   "position": [
    0,
    330,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "Guild quests",
     "width": 300,
     "height": 50
    }
   ]
  },
  {
   "name": "CloseButton",
   "position": [
    520,
    330,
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
   "name": "CountLabel",
   "position": [
    0,
    270,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 900,
     "height": 40
    }
   ]
  },
  {
   "name": "ListLabel",
   "position": [
    0,
    90,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 1000,
     "height": 300
    }
   ]
  },
  {
   "name": "TargetInput",
   "position": [
    -380,
    -120,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 260,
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
       "width": 250,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "AcceptButton",
   "position": [
    -150,
    -120,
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
   "name": "CancelButton",
   "position": [
    30,
    -120,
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
       "text": "Give up",
       "width": 150,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "ClaimButton",
   "position": [
    210,
    -120,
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
   "name": "RefreshButton",
   "position": [
    390,
    -120,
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
       "text": "Refresh",
       "width": 150,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "ItemInput",
   "position": [
    -380,
    -200,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 260,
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
       "width": 250,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "HandInButton",
   "position": [
    -150,
    -200,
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
       "text": "Hand in items",
       "width": 150,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "PetInput",
   "position": [
    130,
    -200,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 260,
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
       "width": 250,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "PetButton",
   "position": [
    390,
    -200,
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
       "text": "Hand in pet",
       "width": 150,
       "height": 40
      }
     ]
    }
   ]
  }
 ]
}
