{
 "name": "NpcTalkUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 45
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center",
   "IsHasModal": false,
   "isRepelSeceneUI": false,
   "openAnimTypeMask": 0,
   "closeAnimTypeMask": 0
  }
 ],
 "children": [
  {
   "name": "Container",
   "position": [
    0,
    -300,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 1000,
     "height": 180
    }
   ],
   "children": [
    {
     "name": "InfoLabel",
     "components": [
      {
       "type": "UILabel",
       "width": 940,
       "height": 140
      },
      {
       "type": "TypewriterEffect",
       "charsPerSecond": 30
      }
     ]
    }
   ]
  },
  {
   "name": "NextButton",
   "position": [
    0,
    -300,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 1000,
     "height": 180
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ]
  },
  {
   "name": "ButtonContainer",
   "position": [
    560,
    -160,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 260,
     "height": 800
    }
   ],
   "children": [
    {
     "name": "Button1",
     "position": [
      -212,
      254,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 240,
       "height": 110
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
         "width": 220,
         "height": 90,
         "text": "Heal"
        }
       ]
      }
     ]
    },
    {
     "name": "Button2",
     "position": [
      -212,
      384,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 240,
       "height": 110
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
         "width": 220,
         "height": 90,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "Button3",
     "position": [
      -212,
      514,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 240,
       "height": 110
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
         "width": 220,
         "height": 90,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "Button4",
     "position": [
      -212,
      644,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 240,
       "height": 110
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
         "width": 220,
         "height": 90,
         "text": "Bike"
        }
       ]
      }
     ]
    },
    {
     "name": "Button5",
     "position": [
      -212,
      774,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 240,
       "height": 110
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
         "width": 220,
         "height": 90,
         "text": "Hair"
        }
       ]
      }
     ]
    },
    {
     "name": "Button6",
     "position": [
      -212,
      904,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 240,
       "height": 110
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
         "width": 220,
         "height": 90,
         "text": "Fashion"
        }
       ]
      }
     ]
    },
    {
     "name": "Button7",
     "position": [
      -212,
      1034,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 240,
       "height": 110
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
         "width": 220,
         "height": 90,
         "text": "Shop"
        }
       ]
      }
     ]
    },
    {
     "name": "Button8",
     "position": [
      -212,
      1164,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 240,
       "height": 110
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
         "width": 220,
         "height": 90,
         "text": "Arena"
        }
       ]
      }
     ]
    },
    {
     "name": "Button9",
     "position": [
      -212,
      1294,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 240,
       "height": 110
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
         "width": 220,
         "height": 90,
         "text": "Hunting"
        }
       ]
      }
     ]
    },
    {
     "name": "Button10",
     "position": [
      -212,
      1424,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 240,
       "height": 110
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
         "width": 220,
         "height": 90,
         "text": "Evolve stones"
        }
       ]
      }
     ]
    },
    {
     "name": "Button11",
     "position": [
      -212,
      1554,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 240,
       "height": 110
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
         "width": 220,
         "height": 90,
         "text": "Gold"
        }
       ]
      }
     ]
    },
    {
     "name": "Button12",
     "position": [
      -212,
      1684,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 240,
       "height": 110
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
         "width": 220,
         "height": 90,
         "text": "League"
        }
       ]
      }
     ]
    },
    {
     "name": "Button13",
     "position": [
      -212,
      1814,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 240,
       "height": 110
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
         "width": 220,
         "height": 90,
         "text": "Travel"
        }
       ]
      }
     ]
    },
    {
     "name": "Button14",
     "position": [
      -212,
      1944,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 240,
       "height": 110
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
         "width": 220,
         "height": 90,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "NoButton",
     "position": [
      -212,
      124,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 240,
       "height": 110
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
         "width": 220,
         "height": 90,
         "text": "Bye"
        }
       ]
      }
     ]
    },
    {
     "name": "NoThingButton",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 2,
       "height": 2
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    }
   ]
  }
 ]
}
